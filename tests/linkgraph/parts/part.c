/* Returns zero from a single function that calls nothing else. */
int link_graph_part(void) {
    return 0;
}
