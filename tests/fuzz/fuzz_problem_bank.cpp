// Fuzzes the problem bank's reader: any bytes as the bank file, for a level that needs no records
// and for one that draws among the first 116, and the message for whatever fault it finds.
#include "core/problem_bank.h"
#include "core/problem_bank_report.h"
#include "fuzz_check.h"

#include <QFile>

using namespace corvanta;
using corvanta::fuzz::check;

namespace {

void check_bank(const problem_bank_read& read, int level_code) {
    const problem_bank& bank = read.bank;
    check(bank.record_count >= 0 && bank.record_count <= problem_bank::max_records,
          "the bank holds at most its limit");
    check(bank.bank_texts[0].isEmpty() && bank.bank_answers[0] == 0, "index 0 stays unused");
    for (int n = 1; n <= problem_bank::max_records; ++n) {
        const bool kept = !bank.bank_texts[static_cast<std::size_t>(n)].isEmpty();
        if (n > bank.record_count)
            check(!kept && bank.bank_answers[static_cast<std::size_t>(n)] == 0,
                  "nothing beyond the last record");
        if (kept)
            check(bank.bank_answers[static_cast<std::size_t>(n)] >= 0 &&
                      bank.bank_answers[static_cast<std::size_t>(n)] <= 99,
                  "every kept answer is from 0 to 99");
    }
    const auto text = describe_bank_fault(read, level_code);
    check(text.has_value() == !read.ok(), "a fault, and only a fault, is described");
    if (text)
        check(!text->what_failed.isEmpty() && !text->reason.isEmpty() && !text->advice.isEmpty(),
              "the description is whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const QString path = fuzz::scratch_path(QStringLiteral("numbp2.dat"));
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  out.write(bytes) == bytes.size(),
              "the input is written");
    }
    check_bank(read_problem_bank(path, 0), 0);
    check_bank(read_problem_bank(path, 116), 1);
    return 0;
}
