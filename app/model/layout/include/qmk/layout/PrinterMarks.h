// The layout's include line for the print job's PrinterMarks; new code includes
// qmk/printjob/PrinterMarks.h.
#pragma once

#include "qmk/printjob/PrinterMarks.h"
