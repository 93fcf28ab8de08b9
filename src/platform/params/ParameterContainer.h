// Named, typed parameters in authored order: the game's shared vocabulary.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadCheck.h"
#include "platform/basics/ValuePtr.h"

namespace hm {

enum class ParameterType { Int, Float, Bool, String, GameObject, Component };
inline std::span<const char* const> hmEnumNames(ParameterType) {
    static const char* const names[] = {"Int", "Float", "Bool", "String", "GameObject", "Component"};
    return names;
}

struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Int;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string stringValue;
    Ref<GameObject> objectValue;
    Ref<Component> componentValue;
    // Authored shorthand for a numbered run: this entry stands for `numbered` parameters named name1,
    // name2, ... (Item with 48 gives Item1 .. Item48), each of its type and value. 0 for one parameter.
    int numbered = 0;

    // Only the value of the parameter's own type is authored.
    template <class F> void fields(F& f) {
        f("name", name, "the parameter's name, the shared vocabulary between code and scenes");
        f("type", type, "Int, Float, Bool, String, GameObject or Component");
        f("numbered", numbered, FieldKind::rowCount(name), "with N, the entry stands for N parameters named name1 .. nameN, each of its type and value");
        switch (type) {
            case ParameterType::Int: f("value", intValue, "its value at load"); break;
            case ParameterType::Float: f("value", floatValue, "its value at load"); break;
            case ParameterType::Bool: f("value", boolValue, "its value at load"); break;
            case ParameterType::String: f("value", stringValue, "its value at load"); break;
            case ParameterType::GameObject: f("value", objectValue, "its value at load"); break;
            case ParameterType::Component: f("value", componentValue, "its value at load"); break;
        }
    }
};

class ParameterContainer : public Component, public LoadCheck {
    HM_CLASS(ParameterContainer)
public:
    template <class F> void fields(F& f) { f("parameters", *params_, "the container's parameters in order"); }
    // The largest numbered run a file may declare.
    static constexpr int kMostNumbered = 10000;
    // Unfolds the numbered runs the file declared into their parameters, in place.
    void onFieldsRead() override;
    // A numbered run that is not a count is reported (it is left as one parameter).
    void checkLoaded(std::vector<LoadProblem>& problems) const override;

    size_t parameterCount() const { return params_->size(); }
    const Parameter& parameterAt(size_t index) const { return (*params_)[index]; }
    const std::vector<Parameter>& parameters() const { return *params_; }
    Parameter* find(std::string_view name);
    const Parameter* find(std::string_view name) const;
    // Whether a parameter of this name has this type (the first of the name decides).
    bool isType(std::string_view name, ParameterType type) const;
    // Appends, for containers built in code.
    Parameter& add(std::string name, ParameterType type);
    Parameter& addInt(std::string name, int value = 0);
    Parameter& addFloat(std::string name, float value = 0);
    Parameter& addBool(std::string name, bool value = false);
    Parameter& addString(std::string name, std::string value = {});
    Parameter& addObject(std::string name, GameObject* value = nullptr);
    Parameter& addComponent(std::string name, Component* value = nullptr);

    // Try-get: false, with the out value 0 / false / empty / none, when the name is absent or of
    // another type.
    bool tryGetInt(std::string_view name, int& out) const;
    bool tryGetFloat(std::string_view name, float& out) const;
    bool tryGetBool(std::string_view name, bool& out) const;
    bool tryGetString(std::string_view name, std::string& out) const;
    bool tryGetObject(std::string_view name, GameObject*& out) const;
    bool tryGetComponent(std::string_view name, Component*& out) const;
    // Get: the value, or 0 / false / empty / none under the same rule.
    int getInt(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool getBool(std::string_view name) const;
    std::string getString(std::string_view name) const;
    GameObject* getObject(std::string_view name) const;
    Component* getComponentValue(std::string_view name) const;
    // Set: does nothing (and answers false) when the name is absent or of another type.
    bool setInt(std::string_view name, int value);
    bool setFloat(std::string_view name, float value);
    bool setBool(std::string_view name, bool value);
    bool setString(std::string_view name, std::string value);
    bool setObject(std::string_view name, GameObject* value);
    bool setComponentValue(std::string_view name, Component* value);

protected:
    const Parameter* typed(std::string_view name, ParameterType type) const;
    // A clone gets its own copy of the parameters.
    ValuePtr<std::vector<Parameter>> params_;
};

// A container whose parameter set is shared by every container of the same key for the whole run,
// across scene loads. The first to awake brings its authored parameters; later ones adopt the set.
class GlobalParameterContainer : public ParameterContainer {
    HM_CLASS(GlobalParameterContainer)
public:
    std::string key;
    template <class F> void fields(F& f) {
        f("key", key, "the name its shared set goes by: every container of this key shares one set for the run (not saved)");
        ParameterContainer::fields(f);
    }
    void awake() override;
};

}  // namespace hm
