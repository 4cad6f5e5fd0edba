#pragma once
#include "one/One.h"
