// The program's own main(), built into a benchmark under the name nvProgramMain(), so that
// the benchmark starts the window exactly as the program starts it (its style and skin,
// the OpenGL driver loaded beside the start, the project from the command line). The one
// difference: its application object is the benchmark's, which times every event.

#include "timedapplication.h"

#define QApplication BenchTimedApplication
#define main nvProgramMain
#include "app/main.cpp"
