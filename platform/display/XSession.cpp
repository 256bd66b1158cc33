#include "XSession.h"

namespace platform::x11 {

namespace {

bool gErrorSeen = false;

int RecordError(Display*, XErrorEvent*) {
    gErrorSeen = true;
    return 0;
}

}  // namespace

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);  // errors of earlier requests are not ours to catch
    gErrorSeen = false;
    previous_ = XSetErrorHandler(RecordError);
}

ErrorTrap::~ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool ErrorTrap::Failed() {
    XSync(display_, False);
    return gErrorSeen;
}

}  // namespace platform::x11
