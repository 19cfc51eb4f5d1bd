#pragma once

#include "engine/model/sheet.h"
#include "platform/core/grid_presentation.h"

// The behaviour of an "SSEdit" control: the edit line of the view that sits
// in the same window. It shows the active cell's entry, or the in-cell edit
// while one is under way; typing into it edits the active cell in the view.
namespace engine::view {

class SheetViewModel;

class EditLineModel : public platform::LibraryControlModel, public platform::EditLinePresentation {
  public:
    explicit EditLineModel(platform::TVbxControl& control);
    ~EditLineModel() override;

    platform::PropertyValue getProperty(int index) const override;
    bool setProperty(int index, const platform::PropertyValue& value) override;
    bool handleMessage(const platform::Message& msg) override;

    std::string text() const override;
    int caret() const override;
    bool editing() const override;

    // The view this line belongs to (nullptr when its window holds none).
    SheetViewModel* view() const;
};

// Repaints the edit lines whose view shows `sheet`.
void repaintEditLines(const Sheet* sheet);

}  // namespace engine::view
