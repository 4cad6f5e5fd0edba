/*
 * Includes one/OneDoor.h, uses nothing from it and returns zero.
 */
#include "one/OneDoor.h"
int uses_door(void) {
    return 0;
}
