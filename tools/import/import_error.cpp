/*
 * Maps each TFailure to the one word that follows "failed NAME" in the importer's progress lines.
 * Other, and any value outside the listed cases, reaches the final return and gives "other".
 */
#include "tools/import/import_error.h"

namespace versaro {

const char* FailureWord(TFailure failure) {
    switch (failure) {
    case TFailure::NotFound:
        return "missing";
    case TFailure::Locked:
        return "locked";
    case TFailure::Unsupported:
        return "unsupported";
    case TFailure::Unreadable:
        return "unreadable";
    case TFailure::Empty:
        return "empty";
    case TFailure::Folder:
        return "folder";
    case TFailure::Cancelled:
        return "cancelled";
    case TFailure::Other:
        break;
    }
    return "other";
}

} // namespace versaro
