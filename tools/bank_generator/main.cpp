// Writes the problem bank: bank_generator <file>. The same file on every run.
// bank_generator --catalogue lists every problem the templates can write, to review them.
#include "bank_layout.h"
#include "problem_catalogue.h"

#include "core/files/problem_bank.h"

#include <QByteArray>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// Gives a line such as 5,"The third prime." closed by CR LF. The text goes between the quotes
// unescaped, which works because the catalogue refuses any text that holds a double quote.
std::string record_line(const bank::problem& p) {
    return std::to_string(p.answer) + ",\"" + p.text + "\"\r\n";
}

// The file must read back as it was meant; a fault here is the generator's, so stop.
bool check(const std::vector<bank::problem>& records) {
    // The stretches hold 116, 245, 646 and 13 records, 1020 together, and that total has to match
    // what the game's own reader expects.
    if (records.size() != std::size_t(corvanta::problem_bank::max_records)) {
        std::fprintf(stderr, "%zu records instead of %d\n", records.size(),
                     corvanta::problem_bank::max_records);
        return false;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string line = record_line(records[i]);
        // Drops the CR LF, since the parser is handed one line without its ending.
        line.resize(line.size() - 2);
        const auto read = corvanta::parse_problem_line(QByteArray::fromStdString(line));
        if (!read || read->problem_answer != records[i].answer ||
            read->problem_text.toStdString() != records[i].text) {
            std::fprintf(stderr, "record %zu does not read back: %s\n", i + 1, line.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <bank file to write> | --catalogue\n", argv[0]);
        return 2;
    }
    // This word is taken before any file name, so the listing never lays out or writes a bank.
    if (std::string(argv[1]) == "--catalogue") {
        for (const bank::problem& p : bank::problem_catalogue())
            std::printf("%s\t%d\t%d\t%d\t%s\n", p.family.c_str(), p.top, p.difficulty, p.answer,
                        p.text.c_str());
        return 0;
    }
    std::vector<bank::problem> records;
    try {
        // Throws when a stretch cannot be filled to its quota; the message names the records
        // concerned.
        records = bank::lay_out_bank(bank::problem_catalogue());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // Must come before the file is opened: opening truncates, so a failed check leaves an earlier
    // bank as it was.
    if (!check(records))
        return 1;

    // Binary mode keeps the CR LF of each record as written; text mode on Windows would turn it
    // into CR CR LF.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    int with_clues = 0;
    std::map<int, int> by_difficulty;
    for (const bank::problem& p : records) {
        out << record_line(p);
        with_clues += bank::has_clue_word(p.text) ? 1 : 0;
        ++by_difficulty[p.difficulty];
    }
    // Closing flushes what is still buffered, so the test below also sees a write that fails only
    // at the end.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu records written to %s; %d with a clue word (%.1f%%); easy %d, middling %d, "
                "hard %d\n",
                records.size(), argv[1], with_clues, 100.0 * with_clues / double(records.size()),
                by_difficulty[1], by_difficulty[2], by_difficulty[3]);
    return 0;
}
