// QZMQTAPP, the application: one instance per user, its main window over the
// application presentation model, quit from the menu, the close box, SIGTERM
// or SIGINT. A missing display or resource folder is reported on standard
// error with exit code 1 before the instance lock or any store is touched; a
// second start hands over to the running one and ends with exit code 1.
#include "qmk/ui/shell/ApplicationEntry.h"

int main(int argc, char** argv) {
    return qmk::ui::runApplication(argc, argv);
}
