/*
 * Includes a local, a part's and a system header; returns zero.
 */
#include "Local.h"
#include "one/One.h"
#include <stdio.h>
int uses_one(void) {
    return 0;
}
