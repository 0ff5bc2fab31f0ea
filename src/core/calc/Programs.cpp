#include "Program.h"

namespace calc {

Program programFor(const QString &mno, int sm) {
    // The line programs register here as they are built.
    (void)mno;
    (void)sm;
    return {};
}

} // namespace calc
