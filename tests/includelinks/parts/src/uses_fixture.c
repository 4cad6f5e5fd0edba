/*
 * Reaches one/One.h by way of Fixture.h and returns zero.
 */
#include "Fixture.h"
int uses_fixture(void) {
    return 0;
}
