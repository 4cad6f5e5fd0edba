/*
 * Keeps undo and redo as two stores of snapshots: history_ holds past states, oldest first, and
 * undoStack_ the states Undo left, for Redo to take back. position_ is the index in history_ of
 * the state last restored, or -1 when no undo is under way. The push, undo and redo calls move
 * entries between these and then refresh the can-undo and can-redo flags. recorder_ may be null
 * and is tested before each report.
 */
#include "qmk/userdata/OperationHistory.h"

#include "qmk/analytics/IOperationHistoryEventRecorder.h"
#include "qmk/layout/Memento.h"

#include <utility>

namespace qmk::model {

std::shared_ptr<OperationHistory> OperationHistory::create() {
    return qmk::createInstance<OperationHistory, OperationHistoryBase>();
}

// The recorder goes first, then the undo stack, the held snapshot and the
// history.
OperationHistory::~OperationHistory() {
    recorder_.reset();
    undoStack_.clear();
    held_.reset();
    history_.clear();
}

void OperationHistory::initializeAtStartup(
    std::unique_ptr<IOperationHistoryEventRecorder> recorder) {
    recorder_ = std::move(recorder);
}

void OperationHistory::push(std::unique_ptr<Memento> memento) {
    if (!memento) {
        return;
    }
    // Only the first snapshot of a continuous run is held, so that one Undo later goes back to
    // before the whole run.
    if (continuous_) {
        if (!held_) {
            held_ = std::move(memento);
        }
        return;
    }
    if (isUndoStatus()) {
        // The new snapshot stands for the state the last Undo restored.
        if (position_ >= 0 && position_ < static_cast<int32_t>(history_.size())) {
            // With three entries and position_ 1, entries 1 and 2 go and the new snapshot becomes
            // entry 1.
            history_.erase(history_.begin() + position_, history_.end());
        }
        position_ = -1;
        undoStack_.clear();
    }
    if (history_.size() >= kMaxHistory) {
        history_.erase(history_.begin());
    }
    history_.push_back(std::move(memento));
    updateCanUndoRedo();
}

std::shared_ptr<Memento> OperationHistory::undo(std::shared_ptr<Memento> current) {
    // Must come before the move: startUndo reports only while position_ is still -1, so a series
    // of undos is reported once.
    startUndo();
    auto result = getUndoMementoAndMove();
    if (result) {
        undoStack_.push_back(std::move(current));
        updateCanUndoRedo();
        undoAllOperationIfNeed();
    }
    return result;
}

std::shared_ptr<Memento> OperationHistory::redo() {
    auto result = getRedoMementoAndMove();
    if (result) {
        updateCanUndoRedo();
    }
    return result;
}

void OperationHistory::clear() {
    // Read before the clearing, so that clearing an empty history reports nothing.
    const bool hadEntries = !history_.empty();
    history_.clear();
    position_ = -1;
    undoStack_.clear();
    updateCanUndoRedo();
    if (hadEntries && recorder_) {
        recorder_->clearOperationHistory();
    }
}

void OperationHistory::endContinuousMode() {
    // Cleared first, or push would put the snapshot back into held_ instead of the history.
    continuous_ = false;
    if (held_) {
        push(std::move(held_));
        held_.reset();
    }
}

void OperationHistory::abortUndoMode() {
    position_ = -1;
    undoStack_.clear();
}

void OperationHistory::pushUndoStack(std::shared_ptr<Memento> memento) {
    undoStack_.push_back(std::move(memento));
    updateCanUndoRedo();
}

std::shared_ptr<Memento> OperationHistory::getCurrentMemento() const {
    if (position_ < 0 || position_ >= static_cast<int32_t>(history_.size())) {
        return nullptr;
    }
    return history_[static_cast<size_t>(position_)];
}

std::shared_ptr<Memento> OperationHistory::getUndoMementoAndMove() {
    if (history_.empty()) {
        return nullptr;
    }
    if (position_ < 0) {
        position_ = newestIndex();
    } else {
        moveOld();
    }
    return getCurrentMemento();
}

std::shared_ptr<Memento> OperationHistory::getRedoMementoAndMove() {
    if (undoStack_.empty()) {
        return nullptr;
    }
    auto result = std::move(undoStack_.back());
    undoStack_.pop_back();
    // At the newest entry there is nothing newer to move to, so position_ goes back to -1. With
    // three entries, two undos set it to 2, then 1; two redos set it to 2, then -1.
    if (!moveNew()) {
        position_ = -1;
    }
    return result;
}

bool OperationHistory::moveOld() {
    if (position_ < 1) {
        return false;
    }
    --position_;
    return true;
}

bool OperationHistory::moveNew() {
    if (position_ < 0 || position_ >= newestIndex()) {
        return false;
    }
    ++position_;
    return true;
}

void OperationHistory::startUndo() {
    if (position_ == -1 && recorder_) {
        recorder_->startUndo();
    }
}

void OperationHistory::undoAllOperationIfNeed() {
    // Reaching entry 0 of a history that is not full is not reported.
    if (position_ == 0 && history_.size() == kMaxHistory && recorder_) {
        recorder_->undoAllOperation();
    }
}

void OperationHistory::updateCanUndoRedo() {
    if (history_.empty()) {
        setCanUndo(false);
        setCanRedo(false);
        return;
    }
    setCanUndo(!(isUndoStatus() && position_ == 0));
    setCanRedo(isUndoStatus());
}

} // namespace qmk::model
