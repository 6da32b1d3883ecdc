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
    TKind PropertyKind(const std::string& component, const std::string& property) const override {
        auto found = Kinds.find({component, property});
        return found == Kinds.end() ? TKind::None : found->second;
    }
    void SetTextProperty(const std::string& component, const std::string& property,
                         const std::string& value) override {
        Log.push_back(component + "." + property + "=" + value);
    }
    void SetIntegerProperty(const std::string& component, const std::string& property, int value) override {
        Log.push_back(component + "." + property + "=#" + std::to_string(value));
    }
    void SetListProperty(const std::string& component, const std::string& property,
                         const std::vector<std::string>& items) override {
        std::string joined;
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
    EXPECT_EQ(form.Log,
              (std::vector<std::string>{"miFile.Caption=File", "miFile.Hint=file menu", "CBList.Caption=list",
                                        "CBList.Hint=range", "CBList.Items=[a][b]", "caption=Reader"}));
}

TEST(TranslateForm, ComponentsWithoutEntriesKeepTheirTexts) {
    TFakeForm form;
    form.Add("miFile", {{"Caption", TKind::Text}});
    form.Add("miExit", {{"Caption", TKind::Text}});
    WithLines({"MainForm.miExit.Caption = Exit"}).TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"miExit.Caption=Exit"}));
}

TEST(TranslateForm, EntryEqualToItsKeyIsNotApplied) {
    TFakeForm form;
    form.Add("miFile", {{"Caption", TKind::Text}});
    WithLines({"MainForm.miFile.Caption = MainForm.miFile.Caption", "MainForm.Caption = MainForm.Caption"})
        .TranslateForm(form);
    EXPECT_TRUE(form.Log.empty());
}

TEST(TranslateForm, EmptyValueIsApplied) {
    TFakeForm form;
    form.Add("miFile", {{"Hint", TKind::Text}});
    WithLines({"MainForm.miFile.Hint ="}).TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"miFile.Hint="}));
}

TEST(TranslateForm, PropertyTheComponentLacksIsSkipped) {
    TFakeForm form;
    form.Add("GoEdit", {{"Hint", TKind::Text}});
    WithLines({"MainForm.GoEdit.Caption = x", "MainForm.GoEdit.Items = a,b", "MainForm.GoEdit.Hint = y"})
        .TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"GoEdit.Hint=y"}));
}

TEST(TranslateForm, EntriesOfOtherFormsAreIgnored) {
    TFakeForm form;
    form.Add("miFile", {{"Caption", TKind::Text}});
    WithLines({"OtherForm.miFile.Caption = x", "OtherForm.Caption = y"}).TranslateForm(form);
    EXPECT_TRUE(form.Log.empty());
}

TEST(TranslateForm, ContinuedValueIsAppliedWhole) {
    TFakeForm form;
    form.Add("CBAll", {{"Caption", TKind::Text}});
    WithLines({"MainForm.CBAll.Caption = the text holds", "= at least one word"}).TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"CBAll.Caption=the text holds at least one word"}));
}

TEST(TranslateForm, IntegerValueIsConverted) {
    TFakeForm form;
    form.Add("Counter", {{"Caption", TKind::Integer}});
    WithLines({"MainForm.Counter.Caption = -42"}).TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Counter.Caption=#-42"}));
}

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

TEST(TranslateForm, ItemsFollowSeparator) {
    TFakeForm form;
    form.Add("MaxCB", {{"Items", TKind::List}});
    TMultiLanguage lang = WithLines({"MainForm.MaxCB.Items = 100; 200;;no limit"});
    lang.Separator = ";";
    lang.TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"MaxCB.Items=[100][200][][no limit]"}));
}

TEST(TranslateForm, UnnamedComponentIsLookedUpWithDoubleDot) {
    TFakeForm form;
    form.Add("", {{"Caption", TKind::Text}});
    WithLines({"MainForm.Caption = Reader", "MainForm..Caption = odd"}).TranslateForm(form);
    EXPECT_EQ(form.Log, (std::vector<std::string>{".Caption=odd", "caption=Reader"}));
}

TEST(SetComponentProperty, TextIsAssignedAsGiven) {
    TFakeForm form;
    form.Add("SearchLabel", {{"Caption", TKind::Text}});
    TMultiLanguage().SetComponentProperty(form, "SearchLabel", "Caption", " a, b ");
    EXPECT_EQ(form.Log, (std::vector<std::string>{"SearchLabel.Caption= a, b "}));
}

TEST(SetComponentProperty, UnknownPropertyDoesNothing) {
    TFakeForm form;
    form.Add("SearchLabel", {{"Caption", TKind::Text}});
    TMultiLanguage().SetComponentProperty(form, "SearchLabel", "Width", "12");
    TMultiLanguage().SetComponentProperty(form, "NoSuchComponent", "Caption", "x");
    EXPECT_TRUE(form.Log.empty());
}

} // namespace
} // namespace versaro
