/* Returns zero, takes no arguments and includes no header. */
int include_prefix_part(void) {
    return 0;
}
