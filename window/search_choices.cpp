// The search panel's option boxes and hit limit as the reader left them: kept in the
// settings across restarts, and kept while a language fills the panel's lists anew.
#include "window/main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace versaro {

namespace {

struct TSearchBox {
    const char* Box; // object name
    bool TSearchChoices::*Choice;
};

const TSearchBox SearchBoxes[] = {
    {"CBAll", &TSearchChoices::AnyWord},
    {"CBPhrase", &TSearchChoices::WordOrder},
    {"CBParts", &TSearchChoices::WholeWords},
    {"CBCase", &TSearchChoices::MatchCase},
    {"CBDisplayOptions", &TSearchChoices::DetailedHeaders},
};

} // namespace

void TMainForm::ShowSearchChoices() {
    for (const TSearchBox& box : SearchBoxes)
        findChild<QCheckBox*>(QString::fromLatin1(box.Box))->setChecked(Settings.Search.*box.Choice);
    ShowHitLimit(Settings.Search.HitLimit);
}

void TMainForm::BindSearchChoices() {
    for (const TSearchBox& box : SearchBoxes)
        connect(findChild<QCheckBox*>(QString::fromLatin1(box.Box)), &QCheckBox::toggled, this,
                [this, choice = box.Choice](bool checked) { Settings.Search.*choice = checked; });
    connect(MaxCB, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Settings.Search.HitLimit = HitLimitShown();
    });
}

// Item m of MaxCB stops at (m + 1) × 100 verses; its last item sets no limit.
int TMainForm::HitLimitShown() const {
    const int index = MaxCB->currentIndex();
    return index >= 0 && index < MaxCB->count() - 1 ? (index + 1) * 100 : 0;
}

void TMainForm::ShowHitLimit(int verses) {
    const int last = MaxCB->count() - 1;
    const int index = verses == 0 ? last : verses % 100 == 0 ? verses / 100 - 1 : -1;
    const bool shown = last >= 0 && index >= 0 && index <= last && (index < last || verses == 0);
    // A limit the list cannot show stays in the settings until a language's list can.
    const QSignalBlocker quiet(MaxCB);
    MaxCB->setCurrentIndex(shown ? index : last >= 0 ? 0 : -1);
}

} // namespace versaro
