#pragma once

#include <string>
#include <vector>

namespace versaro {

// What a form offers the language object: its components by name, and the assignment
// of a text, a number or a list of items to a component's property ("Caption",
// "Hint", "Items"). Texts are single-byte strings in the ANSI code page.
class TTranslatable {
public:
    enum class TPropertyKind { None, Text, Integer, List };

    virtual ~TTranslatable() = default;

    // The form's own name ("MainForm").
    virtual std::string FormName() const = 0;
    // The names of the components the form owns, in the form's component order.
    virtual std::vector<std::string> ComponentNames() const = 0;
    // What kind of property the component has under that name (None when it has none).
    virtual TPropertyKind PropertyKind(const std::string& component, const std::string& property) const = 0;
    virtual void SetTextProperty(const std::string& component, const std::string& property,
                                 const std::string& value) = 0;
    virtual void SetIntegerProperty(const std::string& component, const std::string& property, int value) = 0;
    virtual void SetListProperty(const std::string& component, const std::string& property,
                                 const std::vector<std::string>& items) = 0;
    // The form's caption.
    virtual void SetFormCaption(const std::string& caption) = 0;
};

} // namespace versaro
