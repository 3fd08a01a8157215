// Fuzzes the problem bank's reader: any bytes as the bank file, for a level that needs no records
// and for one that draws among the first 116, and the message for whatever fault it finds.
#include "core/files/problem_bank.h"
#include "core/files/problem_bank_report.h"
#include "fuzz_check.h"

#include <QBuffer>

#include <algorithm>

using namespace corvanta;
using corvanta::fuzz::check;

namespace {

// Reads the bytes through an in-memory device, then holds the bank, the list of lost records and
// the fault message against each other. The checks state what must hold for any input, so none
// depends on the bytes being a sensible bank.
void check_bank(const QByteArray& bytes, int required, int level_code) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const problem_bank_read read = read_problem_bank(device, required);
    const problem_bank& bank = read.bank;
    check(bank.record_count >= 0 && bank.record_count <= problem_bank::max_records,
          "the bank holds at most its limit");
    check(bank.bank_texts[0].isEmpty() && bank.bank_answers[0] == 0, "index 0 stays unused");
    // The walk below looks only at the front of this list, so it relies on ascending numbers.
    // Equal neighbours pass here and are caught after the walk.
    check(std::is_sorted(
              read.lost_records.begin(), read.lost_records.end(),
              [](const lost_record& a, const lost_record& b) { return a.number < b.number; }),
          "the lost records are in order");
    for (const lost_record& lost : read.lost_records)
        check(lost.cause != line_fault::none, "every lost record has its cause");
    if (read.fault == bank_fault::foreign_encoding)
        check(bank.record_count == 0 && read.lost_records.empty(),
              "a file in another encoding is one fault, not a fault per line");
    // Steps through the records and the lost list together. With three records and record 2 lost,
    // texts 1 and 3 must be filled and text 2 empty.
    auto next_lost = read.lost_records.begin();
    for (int n = 1; n <= bank.record_count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const bool lost = next_lost != read.lost_records.end() && next_lost->number == n;
        if (lost)
            ++next_lost;
        check(lost == bank.bank_texts[at].isEmpty(), "a record is either kept or lost");
        check(bank.bank_answers[at] >= 0 && bank.bank_answers[at] <= 99,
              "every kept answer is from 0 to 99");
    }
    // A lost number of 0, a repeated one or one above record_count never matches n, so the
    // iterator stops short of the end.
    check(next_lost == read.lost_records.end(), "no record beyond the last is lost");
    // A full bank is left out, since the index would pass max_records.
    if (bank.record_count < problem_bank::max_records)
        check(bank.bank_texts[static_cast<std::size_t>(bank.record_count) + 1].isEmpty(),
              "nothing beyond the last record");
    check(read.lost_records.empty() || !read.ok(), "lost records are a fault");
    const auto text = describe_bank_fault(read, level_code);
    check(text.has_value() == !read.ok(), "a fault, and only a fault, is described");
    if (text)
        check(!text->what_failed.isEmpty() && !text->reason.isEmpty() && !text->advice.isEmpty(),
              "the description is whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    // Both passes use the fuzzer's buffer without a copy, which holds because each finishes before
    // this function returns.
    check_bank(bytes, 0, -1);
    check_bank(bytes, 116, 1);
    return 0;
}
