// The evaluator's steps that are taken only for operands with a message, for an evaluation that ends
// early or with no single value, and after a text that left messages behind.
#include "expression/InfixEvaluator.h"

#include "expression/StopRecord.h"

namespace Tarnix::CalcHelper::InfixEvaluator::Detail {

void Postfix::ClearNotes() {
    _notes.clear();
    if (_notes.capacity() > kKeptNotes) std::vector<MessageNote>().swap(_notes);
    _noted = false;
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

void Postfix::Stop(const ExpNumber& r, const ICalcToken* token, std::uint64_t left) {
    _stopped = true;
    _plain = false;
    if (&r == &ExpNumber::Empty) {
        StopRecord::Evaluator(StopKind::Operands, _numType, token);
        _outcome = &ExpNumber::Empty;
    } else {
        StopRecord::Evaluator(StopKind::Message, _numType, token, left, _y.ValueBuffer().UInt64());
        _result = r;
        _outcome = &_result;
    }
}

const ExpNumber& Postfix::NoSingleValue() const {
    StopRecord::Evaluator(StopKind::Values, _numType);
    return ExpNumber::Empty;
}

const ExpNumber& Unclosed() {
    StopRecord::Evaluator(StopKind::Unclosed, s_postfix.NumType());
    return ExpNumber::Empty;
}

} // namespace Tarnix::CalcHelper::InfixEvaluator::Detail
