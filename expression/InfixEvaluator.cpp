// The evaluator's steps that are taken once per evaluation or only for operands with a message.
#include "expression/InfixEvaluator.h"

namespace Tarnix::CalcHelper::InfixEvaluator {

namespace Detail {

const ExpNumber& Postfix::Result() {
    if (_stopped) return *_outcome;
    if (_values.size() != 1) return ExpNumber::Empty;
    _result.SetValueBuffer(UnionNumber(_values.back()));
    if (_noted) Recall(_result, 0);
    return _result;
}

void Postfix::Clear() {
    _values.clear();
    if (_notes.capacity() != 0) [[unlikely]] {
        _notes.clear();
        if (_notes.capacity() > kKeptNotes) std::vector<MessageNote>().swap(_notes);
        _noted = false;
    }
    _stopped = false;
    Replan();
}

void Postfix::Recall(ExpNumber& x, std::size_t place) const {
    if (!_notes.empty() && _notes.back().place == place) x.SetMessage(_notes.back().message);
}

void Postfix::Note(std::size_t place, const ExpNumber& r) {
    if (!_notes.empty() && _notes.back().place == place) _notes.pop_back();
    if (&r != &ExpNumber::Empty && r.HasMessage()) _notes.push_back({place, r.Message()});
    _noted = !_notes.empty();
    Replan();
}

void Postfix::Stop(const ExpNumber& r) {
    _stopped = true;
    _plain = false;
    if (&r == &ExpNumber::Empty) {
        _outcome = &ExpNumber::Empty;
    } else {
        _result = r;
        _outcome = &_result;
    }
}

} // namespace Detail

using namespace Detail;

bool NextArgument() {
    while (!s_stack.empty() && s_stack.back() != kLeftBracket) {
        s_postfix.Operator(s_stack.back());
        s_stack.pop();
    }
    return !s_stack.empty();
}

const ExpNumber& Finish() {
    while (!s_stack.empty()) {
        const TokenId top = s_stack.back();
        s_stack.pop();
        if (top == kLeftBracket) return ExpNumber::Empty; // an unclosed "("
        s_postfix.Operator(top);
    }
    return s_postfix.Result();
}

void Clear() {
    s_stack.clear();
    s_postfix.Clear();
}

bool IsIdle() { return s_stack.empty() && s_postfix.IsEmpty(); }

} // namespace Tarnix::CalcHelper::InfixEvaluator
