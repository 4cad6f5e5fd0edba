// The undo history of the main model: up to ten snapshots of the working
// state, each taken just before an undoable operation, oldest first, and
// the walk back and forth through them. Undo keeps a snapshot of the state
// it leaves for Redo; a new operation during an Undo drops the snapshots
// newer than the restored one. In continuous mode (a drag, a slider) only
// the first snapshot is kept. Taking and applying snapshots is the
// favourite model's; the history only stores and hands them out. Main
// thread only.
#pragma once

#include "qmk/userdata/OperationHistoryBase.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace qmk::model {

class IOperationHistoryEventRecorder;
class Memento;

class OperationHistory : public OperationHistoryBase {
public:
    // The most snapshots the history keeps.
    static constexpr size_t kMaxHistory = 10;

    static std::shared_ptr<OperationHistory> create();
    ~OperationHistory() override;

    // Takes the recorder of the usage events; no events are sent before.
    void initializeAtStartup(std::unique_ptr<IOperationHistoryEventRecorder> recorder);

    // Records a snapshot taken before an operation; null is ignored.
    void push(std::unique_ptr<Memento> memento);
    // The snapshot to return to, or null; current (the state now shown) is
    // kept for Redo.
    std::shared_ptr<Memento> undo(std::shared_ptr<Memento> current);
    // The snapshot Redo returns to, or null.
    std::shared_ptr<Memento> redo();
    void clear();

    void startContinuousMode() { continuous_ = true; }
    // Ends the mode and pushes the first snapshot taken in it.
    void endContinuousMode();

    bool isUndoStatus() const { return !undoStack_.empty(); }
    // Back to the newest state; the history stays.
    void abortUndoMode();
    void clearUndoStack() { undoStack_.clear(); }
    void pushUndoStack(std::shared_ptr<Memento> memento);

    // The entry the position points at; null at the newest state.
    std::shared_ptr<Memento> getCurrentMemento() const;
    // The moves of undo and redo without the properties or events.
    std::shared_ptr<Memento> getUndoMementoAndMove();
    std::shared_ptr<Memento> getRedoMementoAndMove();
    bool moveOld();
    bool moveNew();
    void startUndo();
    void undoAllOperationIfNeed();
    void updateCanUndoRedo();

    int32_t position() const { return position_; }
    size_t size() const { return history_.size(); }
    size_t undoStackSize() const { return undoStack_.size(); }
    bool isContinuousMode() const { return continuous_; }

private:
    int32_t newestIndex() const { return static_cast<int32_t>(history_.size()) - 1; }

    int32_t position_ = -1;
    std::vector<std::shared_ptr<Memento>> history_;
    std::unique_ptr<Memento> held_;
    bool continuous_ = false;
    std::deque<std::shared_ptr<Memento>> undoStack_;
    std::unique_ptr<IOperationHistoryEventRecorder> recorder_;
};

} // namespace qmk::model
