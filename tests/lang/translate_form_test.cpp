/*
 * Checks how TMultiLanguage applies lines of the shape "Form.Component.Property = value" to a
 * form, through TranslateForm and SetComponentProperty. TFakeForm implements TTranslatable: it
 * answers property kinds from a table filled by Add, and records each setter call in Log in the
 * order made. Each test then compares that log against the exact calls expected. Languages are
 * built in memory with WithLines, and the list Separator is set per case.
 */
#include "lang/multi_language.h"

#include "engine/engine_error.h"

#include "tests/lang/with_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace versaro {
namespace {

using TKind = TTranslatable::TPropertyKind;

// A form that records every assignment in order, as "component.property=value".
class TFakeForm : public TTranslatable {
public:
    std::string FormName() const override { return "MainForm"; }
    std::vector<std::string> ComponentNames() const override { return Names; }
    // A (component, property) pair never registered through Add reports None, which the translator
    // treats as a property the component lacks.
    TKind PropertyKind(const std::string& component, const std::string& property) const override {
        auto found = Kinds.find({component, property});
        return found == Kinds.end() ? TKind::None : found->second;
    }
    void SetTextProperty(const std::string& component, const std::string& property,
                         const std::string& value) override {
        Log.push_back(component + "." + property + "=" + value);
    }
    void SetIntegerProperty(const std::string& component, const std::string& property, int value) override {
        // Integer assignments are marked with # so the log shows the integer setter was used; the
        // value -42 logs as "Counter.Caption=#-42".
        Log.push_back(component + "." + property + "=#" + std::to_string(value));
    }
    void SetListProperty(const std::string& component, const std::string& property,
                         const std::vector<std::string>& items) override {
        std::string joined;
        // Each item is bracketed so empty items and surrounding spaces stay visible; the items
        // 100, 200, "" and "no limit" log as [100][200][][no limit].
        for (const std::string& item : items)
            joined += "[" + item + "]";
        Log.push_back(component + "." + property + "=" + joined);
    }
    void SetFormCaption(const std::string& caption) override { Log.push_back("caption=" + caption); }

    void Add(const std::string& component, std::vector<std::pair<std::string, TKind>> properties) {
        Names.push_back(component);
        for (auto& [property, kind] : properties)
            Kinds[{component, property}] = kind;
    }

    std::vector<std::string> Names;
    std::map<std::pair<std::string, std::string>, TKind> Kinds;
    std::vector<std::string> Log;
};

// The lines are given in reverse order, yet the log follows ComponentNames order, with Caption,
// Hint and then Items for each component, and the form caption last. The order of the lines plays
// no part.
TEST(TranslateForm, AppliesCaptionHintItemsPerComponentInFormOrderThenFormCaption) {
    TFakeForm form;
    form.Add("miFile", {{"Caption", TKind::Text}, {"Hint", TKind::Text}});
    form.Add("CBList", {{"Caption", TKind::Text}, {"Hint", TKind::Text}, {"Items", TKind::List}});
    TMultiLanguage lang = WithLines({
        "MainForm.Caption = Reader",
        "MainForm.CBList.Items = a, b",
        "MainForm.CBList.Hint = range",
        "MainForm.CBList.Caption = list",
        "MainForm.miFile.Hint = file menu",
        "MainForm.miFile.Caption = File",
    });
    lang.TranslateForm(form);
    // With no Separator set, "a, b" is split at the default separator and its items trimmed,
    // giving [a][b].
    EXPECT_EQ(form.Log,
              (std::vector<std::string>{"miFile.Caption=File", "miFile.Hint=file menu", "CBList.Caption=list",
                                        "CBList.Hint=range", "CBList.Items=[a][b]", "caption=Reader"}));
}

// A component of the form and the properties it has.
struct TComponent {
    std::string Name;
    std::vector<std::pair<std::string, TKind>> Properties;
};

TEST(TranslateForm, WhichEntriesApplyAndHowTheirValuesAreRead) {
    // One row per rule: the form's components, the language lines, the list separator and the
    // exact log expected.
    const struct {
        const char* Name;
        std::vector<TComponent> Components;
        std::vector<std::string> Lines;
        std::string Separator;
        std::vector<std::string> Log;
    } rows[] = {
        {"components without entries keep their texts",
         {{"miFile", {{"Caption", TKind::Text}}}, {"miExit", {{"Caption", TKind::Text}}}},
         {"MainForm.miExit.Caption = Exit"},
         ",",
         {"miExit.Caption=Exit"}},
        {"an entry equal to its key is not applied",
         {{"miFile", {{"Caption", TKind::Text}}}},
         {"MainForm.miFile.Caption = MainForm.miFile.Caption", "MainForm.Caption = MainForm.Caption"},
         ",",
         {}},
        {"an empty value is applied",
         {{"miFile", {{"Hint", TKind::Text}}}},
         {"MainForm.miFile.Hint ="},
         ",",
         {"miFile.Hint="}},
        {"a property the component lacks is skipped",
         {{"GoEdit", {{"Hint", TKind::Text}}}},
         {"MainForm.GoEdit.Caption = x", "MainForm.GoEdit.Items = a,b", "MainForm.GoEdit.Hint = y"},
         ",",
         {"GoEdit.Hint=y"}},
        {"entries of other forms are ignored",
         {{"miFile", {{"Caption", TKind::Text}}}},
         {"OtherForm.miFile.Caption = x", "OtherForm.Caption = y"},
         ",",
         {}},
        {"a continued value is applied whole",
         {{"CBAll", {{"Caption", TKind::Text}}}},
         {"MainForm.CBAll.Caption = the text holds", "= at least one word"},
         ",",
         {"CBAll.Caption=the text holds at least one word"}},
        {"an integer value is converted",
         {{"Counter", {{"Caption", TKind::Integer}}}},
         {"MainForm.Counter.Caption = -42"},
         ",",
         {"Counter.Caption=#-42"}},
        {"items follow the separator",
         {{"MaxCB", {{"Items", TKind::List}}}},
         {"MainForm.MaxCB.Items = 100; 200;;no limit"},
         ";",
         {"MaxCB.Items=[100][200][][no limit]"}},
        {"an unnamed component is looked up with a double dot",
         {{"", {{"Caption", TKind::Text}}}},
         {"MainForm.Caption = Reader", "MainForm..Caption = odd"},
         ",",
         {".Caption=odd", "caption=Reader"}},
    };
    // Notable rows: a line starting with "=" continues the previous value, joined with a space. A
    // value equal to its own key counts as untranslated and is skipped. An unnamed component is
    // addressed as "MainForm..Caption".
    for (const auto& row : rows) {
        TFakeForm form;
        for (const TComponent& component : row.Components)
            form.Add(component.Name, component.Properties);
        TMultiLanguage lang = WithLines(row.Lines);
        // Separator is set after WithLines for each row. With ';', "100; 200;;no limit" yields
        // four items, the third empty.
        lang.Separator = row.Separator;
        lang.TranslateForm(form);
        // row.Name is streamed into the failure message so the failing row can be identified.
        EXPECT_EQ(form.Log, row.Log) << row.Name;
    }
}

// "twelve" cannot be read as an integer, so TranslateForm throws TEngineError at Counter.Caption.
// Only the earlier miFile assignment is logged; Counter.Hint, miExit and the form caption are
// never applied.
TEST(TranslateForm, BadIntegerStopsTranslationThere) {
    TFakeForm form;
    form.Add("miFile", {{"Caption", TKind::Text}});
    form.Add("Counter", {{"Caption", TKind::Integer}, {"Hint", TKind::Text}});
    form.Add("miExit", {{"Caption", TKind::Text}});
    TMultiLanguage lang = WithLines({"MainForm.miFile.Caption = File", "MainForm.Counter.Caption = twelve",
                                     "MainForm.Counter.Hint = h", "MainForm.miExit.Caption = Exit",
                                     "MainForm.Caption = Reader"});
    EXPECT_THROW(lang.TranslateForm(form), TEngineError);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"miFile.Caption=File"}));
}

TEST(SetComponentProperty, TextIsAssignedAsGiven) {
    TFakeForm form;
    form.Add("SearchLabel", {{"Caption", TKind::Text}});
    // SetComponentProperty assigns the value exactly as given, keeping its leading and trailing
    // spaces and the comma.
    TMultiLanguage().SetComponentProperty(form, "SearchLabel", "Caption", " a, b ");
    EXPECT_EQ(form.Log, (std::vector<std::string>{"SearchLabel.Caption= a, b "}));
}

TEST(SetComponentProperty, UnknownPropertyDoesNothing) {
    TFakeForm form;
    form.Add("SearchLabel", {{"Caption", TKind::Text}});
    // Width is not registered and NoSuchComponent does not exist, so both report None and neither
    // call reaches a setter.
    TMultiLanguage().SetComponentProperty(form, "SearchLabel", "Width", "12");
    TMultiLanguage().SetComponentProperty(form, "NoSuchComponent", "Caption", "x");
    EXPECT_TRUE(form.Log.empty());
}

} // namespace
} // namespace versaro
