// Applying a language file to the window, and the window's components as the language
// files address them ("MainForm.miFile.Caption", "MainForm.HelpButton.Hint", "MainForm.CBList.Items").
#include "window/main_form.h"

#include "engine/ansi_case.h"
#include "engine/file_names.h"
#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace versaro {

namespace {

// The built-in order of SearchOptionTexts.
enum { OptAll, OptPhrase, OptParts, OptCase };

bool HasCaption(const QObject* component) {
    if (qobject_cast<const QToolButton*>(component) != nullptr)
        return false; // toolbar buttons show pictures only
    return qobject_cast<const QAction*>(component) != nullptr ||
           qobject_cast<const QMenu*>(component) != nullptr ||
           qobject_cast<const QAbstractButton*>(component) != nullptr ||
           qobject_cast<const QLabel*>(component) != nullptr;
}

bool HasItems(const QObject* component) {
    return qobject_cast<const QComboBox*>(component) != nullptr ||
           qobject_cast<const QListWidget*>(component) != nullptr;
}

bool HasHint(const QObject* component) {
    return qobject_cast<const QAction*>(component) != nullptr || component->isWidgetType();
}

} // namespace

std::string TMainForm::FormName() const {
    return "MainForm";
}

std::vector<std::string> TMainForm::ComponentNames() const {
    std::vector<std::string> names;
    names.reserve(Components.size());
    for (const QObject* component : Components)
        names.push_back(component->objectName().toStdString());
    return names;
}

QObject* TMainForm::ComponentByName(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    for (QObject* component : Components)
        if (component->objectName() == wanted)
            return component;
    return nullptr;
}

TTranslatable::TPropertyKind TMainForm::PropertyKind(const std::string& component,
                                                     const std::string& property) const {
    const QObject* target = ComponentByName(component);
    if (target == nullptr)
        return TPropertyKind::None;
    if ((property == "Caption" && HasCaption(target)) || (property == "Hint" && HasHint(target)))
        return TPropertyKind::Text;
    if (property == "Items" && HasItems(target))
        return TPropertyKind::List;
    return TPropertyKind::None;
}

void TMainForm::SetTextProperty(const std::string& component, const std::string& property,
                                const std::string& value) {
    QObject* target = ComponentByName(component);
    if (target == nullptr)
        return;
    const QString text = AnsiToQ(value);
    if (property == "Caption") {
        if (auto* action = qobject_cast<QAction*>(target))
            action->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(target))
            menu->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
    } else if (property == "Hint") {
        if (auto* action = qobject_cast<QAction*>(target))
            action->setToolTip(text);
        else if (auto* widget = qobject_cast<QWidget*>(target))
            widget->setToolTip(text);
    }
}

void TMainForm::SetIntegerProperty(const std::string&, const std::string&, int) {
    // PropertyKind names no integer property of this window's components, so a language
    // file's integer value has nothing to set: it is ignored, as an unknown key is.
}

void TMainForm::SetListProperty(const std::string& component, const std::string& property,
                                const std::vector<std::string>& items) {
    if (property != "Items")
        return;
    QStringList texts;
    for (const std::string& item : items)
        texts << AnsiToQ(item);
    QObject* target = ComponentByName(component);
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->clear();
        combo->addItems(texts);
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
        list->clear();
        list->addItems(texts);
    }
}

void TMainForm::SetFormCaption(const std::string& caption) {
    setWindowTitle(AnsiToQ(caption));
}

void TMainForm::CheckLanguageItems(const std::string& fileName) {
    const std::string wanted = AnsiLowerCase(fileName);
    for (QAction* item : miLanguage->actions())
        item->setChecked(AnsiLowerCase(QToAnsi(item->text()) + ".lng") == wanted);
}

void TMainForm::SetButtonHint(QToolButton* button, QAction* menuItem) {
    button->setToolTip(menuItem->text() + QStringLiteral(" (") +
                       menuItem->shortcut().toString(QKeySequence::PortableText) + QStringLiteral(")"));
}

void TMainForm::ApplyLanguage(const std::string& fileName) {
    // A language chosen while the print preview is shown is only recorded.
    if (Preview.Shown())
        return;
    // Language files come from Windows: the name is matched without regard to case.
    const std::string onDisk = QFile::encodeName(AnsiToQ(fileName)).toStdString();
    Lang.LoadIniFile(ResolvePathNoCase(ExePath + onDisk));
    CheckLanguageItems(fileName);
    const int hitLimit = Settings.Search.HitLimit; // the new list of MaxCB shows it again
    Lang.TranslateForm(*this);
    // The label as it was before the last search is in the language before: the panel
    // opens with the new caption instead.
    SearchRun.SavedLabel.clear();

    SearchOptionTexts[OptParts][1] = QToAnsi(CBParts->text());
    SearchOptionTexts[OptAll][1] = QToAnsi(CBAll->text());
    SearchOptionTexts[OptCase][1] = QToAnsi(CBCase->text());
    SearchOptionTexts[OptPhrase][1] = QToAnsi(CBPhrase->text());
    SearchOptionTexts[OptParts][0] = Lang.GetValue("CBPartsNotCaption");
    SearchOptionTexts[OptAll][0] = Lang.GetValue("CBAllNotCaption");
    SearchOptionTexts[OptCase][0] = Lang.GetValue("CBCaseNotCaption");
    SearchOptionTexts[OptPhrase][0] = Lang.GetValue("CBPhraseNotCaption");

    miCopySelection->setText(miCopy->text());
    const std::pair<QToolButton*, QAction*> hints[] = {{PrevChapterButton, miPrevChapter},
                                                       {GoButton, miOpenPassage},
                                                       {NextChapterButton, miNextChapter},
                                                       {SearchButton, miSearch},
                                                       {CopyButton, miCopy},
                                                       {BookmarkButton, miBookmark},
                                                       {HistoryButton, miHistory},
                                                       {NewButton, miNewWindow},
                                                       {CloseButton, miCloseWindow},
                                                       {OpenButton, miOpen},
                                                       {SaveButton, miSave},
                                                       {PrintButton, miPrint},
                                                       {PreviewButton, miPrintPreview},
                                                       {SoundButton, miSound}};
    for (const auto& [button, item] : hints)
        SetButtonHint(button, item);
    // A limit the language's list has no item for gives way to the item shown.
    ShowHitLimit(hitLimit);
    Settings.Search.HitLimit = HitLimitShown();
    CBList->setCurrentIndex(CBList->count() > 0 ? 0 : -1);

    if (Lang.GetValue("HelpFileName") != "HelpFileName")
        HelpFileName = Lang.GetValue("HelpFileName");
    // Without a caption of its own the file leaves the title as it was; the caption in
    // force may carry the place shown, which must not become part of the title.
    if (Lang.GetValue("MainForm.Caption") != "MainForm.Caption")
        ApplicationTitle = windowTitle();
    SetWindowCaption(PageCaption); // the page shown keeps its name
    if (!MainBook.IniFile.empty()) {
        UpdateChapterButtons();
        FillAddressPickers();
        FillSearchRanges();
    }
    HelpButton->setToolTip(AnsiToQ(Lang.GetValueDef("MainForm.HelpButton.Hint", "")) +
                           QStringLiteral(" (F1)"));
    ApplyQtTranslation();
    ShowCompanionLanguage();
    UpdateMinimumSize(); // the panels' captions have new lengths
}

void TMainForm::ApplyQtTranslation() {
    if (QtTranslator) {
        QCoreApplication::removeTranslator(QtTranslator.get());
        QtTranslator.reset();
    }
    const std::string name = Lang.GetValueDef("QtTranslation", "");
    // Only a plain name: it is looked for in Qt's own translations folder, nowhere else.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain)
        return;
    auto translator = std::make_unique<QTranslator>();
    // A translation that is not installed leaves Qt's dialogs in English.
    if (!translator->load(QString::fromLatin1(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    QtTranslator = std::move(translator);
}

void TMainForm::LanguageItemClick(QAction* item) {
    Settings.LastLanguageFile = QToAnsi(item->text()) + ".lng";
    ApplyLanguage(Settings.LastLanguageFile);
    CheckLanguageItems(Settings.LastLanguageFile);
    ScanModules();
}

} // namespace versaro
