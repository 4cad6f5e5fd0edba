// The layout's include line for the print job's RegistrationMarks; new code includes
// qmk/printjob/RegistrationMarks.h.
#pragma once

#include "qmk/printjob/RegistrationMarks.h"
