#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

// The undo history of one sheet: each step keeps only what a change
// touched (the rows that differ, and the sheet's other parts when they
// differ), both as they were and as they became, so a step can be undone
// and done again. Steps are kept while they fit a memory budget; the newest
// is always kept.
namespace engine {

class Sheet;

class SheetHistory {
  public:
    static constexpr std::size_t kDefaultBudget = 64u << 20;

    explicit SheetHistory(std::size_t budget = kDefaultBudget);
    ~SheetHistory();
    SheetHistory(SheetHistory&&) noexcept;
    SheetHistory& operator=(SheetHistory&&) noexcept;

    // Records the change from `before` to `after` as the newest step, named
    // `label`; the steps that were undone are dropped. False (nothing
    // recorded) when the two are alike.
    bool record(const Sheet& before, const Sheet& after, std::string label);
    // Puts `sheet` back as it was before the newest step (undo) or as it was
    // after the last step undone (redo). False when there is none.
    bool undo(Sheet& sheet);
    bool redo(Sheet& sheet);
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The label of the step Undo (Redo) would take; "" when none.
    std::string undoLabel() const;
    std::string redoLabel() const;
    std::size_t steps() const { return done_.size() + undone_.size(); }
    std::size_t bytes() const { return bytes_; }

    struct Step;

  private:
    void keepWithinBudget();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::deque<std::unique_ptr<Step>> done_;    // oldest first
    std::deque<std::unique_ptr<Step>> undone_;  // the last undone at the back
};

}  // namespace engine
