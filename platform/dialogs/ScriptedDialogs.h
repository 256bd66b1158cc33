#pragma once
// Message boxes for tests: every box is recorded, each question takes the next answer of the
// script, and a question with no answer left fails loudly instead of guessing.

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/dialogs/Dialogs.h"

namespace platform {

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Question, Notice };
    struct Call {
        Kind kind;
        QString title;
        QString text;
        bool operator==(const Call&) const = default;
    };

    // Answers for the coming questions, in order (true = Yes).
    void Script(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
    // Run on every box, after it is recorded and before it is answered: lets a test look at
    // the program while the box would be on screen.
    void OnEveryBox(std::function<void(const Call&)> observer) { observer_ = std::move(observer); }

    const std::vector<Call>& calls() const { return calls_; }
    std::size_t answersLeft() const { return answers_.size(); }

    bool Question(const QString& title, const QString& text) override {
        calls_.push_back({Kind::Question, title, text});
        if (observer_) observer_(calls_.back());
        if (answers_.empty()) throw std::logic_error("ScriptedDialogs: no answer scripted for the question \"" + text.toStdString() + "\"");
        const bool answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    void Notice(const QString& title, const QString& text) override {
        calls_.push_back({Kind::Notice, title, text});
        if (observer_) observer_(calls_.back());
    }

private:
    std::deque<bool> answers_;
    std::vector<Call> calls_;
    std::function<void(const Call&)> observer_;
};

}  // namespace platform
