#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/control.h"

// Controls of control libraries: named classes with properties read and
// written by name or index and events bound by index with arguments.
namespace platform {

using PropertyValue = std::variant<long, double, std::string>;

long propertyAsLong(const PropertyValue& value);
std::string propertyAsText(const PropertyValue& value);

class TVbxControl;

// The behaviour of one control of a library class. The base keeps the
// property values; a class with behaviour of its own (a sheet view)
// overrides what it needs.
class LibraryControlModel {
  public:
    explicit LibraryControlModel(TVbxControl& control) : control_(control) {}
    virtual ~LibraryControlModel() = default;

    // Current value of a property; the base returns the stored one.
    virtual PropertyValue getProperty(int index) const;
    // Stores a value; false refuses it (wrong type or read-only).
    virtual bool setProperty(int index, const PropertyValue& value);
    // Input for the control (keys, clicks, focus); true when it took it.
    // The base fires the events named "Click", "DblClick", "KeyDown"
    // (args: key, shift), "KeyPress" (char), "KeyUp", "GotFocus", "LostFocus"
    // when the class has them.
    virtual bool handleMessage(const Message& msg);
    // Called once the control's window exists.
    virtual void created() {}
    // The control's window gained (true) or lost (false) the keyboard focus.
    virtual void focusChanged(bool gained) {}

    TVbxControl& control() const { return control_; }

  protected:
    TVbxControl& control_;
    std::vector<PropertyValue> values_;
    friend class TVbxControl;
};

struct LibraryPropertyDef {
    std::string name;
    PropertyValue defaultValue;
};

struct LibraryControlClass {
    std::string name;                            // "MhMarque"
    std::vector<LibraryPropertyDef> properties;  // by index
    std::vector<std::string> events;             // by index
    // Makes the behaviour; empty: the base model.
    std::function<std::unique_ptr<LibraryControlModel>(TVbxControl&)> makeModel;
    bool takesFocus = true;  // false: a click leaves the focus where it is
};

// Registers (or replaces) a class by its name.
void RegisterLibraryControl(LibraryControlClass cls);
// nullptr when no class has that name.
const LibraryControlClass* FindLibraryControl(const std::string& name);

// Registers the marquee class "MhMarque": property "Interval" (index 0,
// default 15000) and "Caption"; events Click (0), DragDrop, DragOver,
// GotFocus, KeyDown, KeyPress, KeyUp, LostFocus, MouseDown, MouseMove, MouseUp.
// A click on a marquee leaves the focus where it is, so a mark clicked
// beside an edit acts on the edit still under way.
void RegisterMarqueeControl();

// The control-library support the program creates before any dialog that
// holds library controls: registers the marquee class (other libraries, such
// as the sheet view's, register their own classes).
class TBIVbxLibrary {
  public:
    TBIVbxLibrary() { RegisterMarqueeControl(); }
};

// Splits "FILE;Class;Text" into its parts (missing ones are "").
struct LibraryClassName {
    std::string file;
    std::string className;
    std::string text;
};
LibraryClassName ParseLibraryClass(const std::string& name);

// A control of a library class. Made with a resource id it takes its class
// from the dialog's resource; events go to the parent's onVbxEvent handlers.
class TVbxControl : public TControl {
  public:
    TVbxControl(TWindow* parent, int resourceId);
    TVbxControl(TWindow* parent, int id, const std::string& className, const std::string& text,
                const Rect& place);
    ~TVbxControl() override;

    const std::string& ClassName() const { return className_; }
    const LibraryControlClass* Class() const { return class_; }
    LibraryControlModel* Model() const { return model_.get(); }

    int GetNumProps() const;
    int GetPropIndex(const std::string& name) const;  // -1 when unknown
    int GetNumEvents() const;
    int GetEventIndex(const std::string& name) const;
    std::string GetEventName(int index) const;

    // False for an unknown property or a refused value.
    bool GetProp(int index, PropertyValue& value) const;
    bool GetProp(const std::string& name, PropertyValue& value) const;
    bool GetProp(int index, long& value) const;
    bool GetProp(const std::string& name, long& value) const;
    bool GetProp(const std::string& name, std::string& value) const;
    bool SetProp(int index, const PropertyValue& value);
    bool SetProp(const std::string& name, const PropertyValue& value);
    bool SetProp(const std::string& name, long value) {
        return SetProp(name, PropertyValue(value));
    }
    bool SetProp(const std::string& name, const char* value) {
        return SetProp(name, PropertyValue(std::string(value)));
    }

    // Raises event `index` to the parent (no-op for an unknown index).
    void FireEvent(int index, std::vector<long> args = {});

    void Dispatch(const Message& msg) override;
    bool TakesFocus() const override { return !class_ || class_->takesFocus; }
    void ApplyResource(const ControlResource& resource, const Rect& pixels) override;

  protected:
    void SetupWindow() override;
    void EvSetFocus() override;
    void EvKillFocus() override;

  private:
    void bindClass(const std::string& className);
    std::string className_;
    const LibraryControlClass* class_ = nullptr;
    std::unique_ptr<LibraryControlModel> model_;
};

}  // namespace platform
