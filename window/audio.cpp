// Audio playback.
#include "window/main_form.h"

namespace versaro {

void TMainForm::SoundButtonClick() {}

} // namespace versaro
