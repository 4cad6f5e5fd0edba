/* Returns zero and includes no header of any kind. */
int plain(void) {
    return 0;
}
