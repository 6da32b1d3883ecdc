// The search panel's option boxes and hit limit as the reader left them: kept in the
// settings across restarts, and kept while a language fills the panel's lists anew.
#include "window/main_form.h"

#include "engine/string_procs.h"

#include <QCheckBox>
#include <QComboBox>

namespace versaro {

namespace {

struct TSearchBoxKey {
    const char* Key;
    QCheckBox* TMainForm::*Box;
    const char* Default; // as the panel is built
};

const TSearchBoxKey SearchBoxKeys[] = {
    {".SearchAnyWord", &TMainForm::CBAll, "0"},
    {".SearchWordOrder", &TMainForm::CBPhrase, "0"},
    {".SearchWholeWords", &TMainForm::CBParts, "0"},
    {".SearchMatchCase", &TMainForm::CBCase, "0"},
    {".SearchDetailedHeaders", &TMainForm::CBDisplayOptions, "1"},
};

constexpr const char* HitLimitKey = ".SearchHitLimit";
constexpr int FirstHitLimit = 100; // the first item of MaxCB

} // namespace

void TMainForm::ReadSearchChoices(const TMultiLanguage& settings) {
    for (const TSearchBoxKey& box : SearchBoxKeys)
        (this->*box.Box)->setChecked(settings.GetValueDef(LoginName + box.Key, box.Default) == "1");
    const std::string stored = settings.GetValueDef(LoginName + HitLimitKey, std::to_string(FirstHitLimit));
    int verses = FirstHitLimit;
    if (!TryStrToInt(stored, verses) || verses < 0) {
        ReplacedSettings.push_back(LoginName + HitLimitKey + " = " + stored);
        verses = FirstHitLimit;
    }
    // The list the panel is built with may be shorter than a language's: the limit waits.
    KeptHitLimit = ShowHitLimit(verses) ? -1 : verses;
}

void TMainForm::WriteSearchChoices(TMultiLanguage& settings) const {
    for (const TSearchBoxKey& box : SearchBoxKeys)
        settings.SetValue(LoginName + box.Key, (this->*box.Box)->isChecked() ? "1" : "0");
    settings.SetValue(LoginName + HitLimitKey, std::to_string(HitLimitChosen()));
}

// Item m of MaxCB stops at (m + 1) × 100 verses; its last item sets no limit.
int TMainForm::HitLimitChosen() const {
    if (KeptHitLimit >= 0)
        return KeptHitLimit;
    const int index = MaxCB->currentIndex();
    return index >= 0 && index < MaxCB->count() - 1 ? (index + 1) * 100 : 0;
}

bool TMainForm::ShowHitLimit(int verses) {
    const int last = MaxCB->count() - 1;
    const int index = verses == 0 ? last : verses % 100 == 0 ? verses / 100 - 1 : -1;
    const bool shown = last >= 0 && index >= 0 && index <= last && (index < last || verses == 0);
    MaxCB->setCurrentIndex(shown ? index : last >= 0 ? 0 : -1);
    return shown;
}

} // namespace versaro
