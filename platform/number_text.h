// The numbers of the documents' and drawings' texts, read as the C
// library's strtod reads them in the C locale.
#pragma once

namespace orvi {

// White space between the words of a text, as the C locale separates them.
inline bool Is_Word_Gap(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the number that the word [begin, end) starts with into `value`
// (unchanged when none) and returns where strtod would stop reading it:
// `begin` when the word starts with no number, `end` when all of it is
// one.  A zero byte inside the word ends it as it ends a C string (the
// reading then stops there at the latest).  The value is strtod's, to the
// last bit; the short decimals the documents write are converted without
// it.
const char* Read_Number(const char* begin, const char* end, double& value);

// The same for the word that starts at p (a byte that is no gap) and runs
// up to the next gap or `end`: p is moved past the word.
const char* Read_Number_Word(const char*& p, const char* end, double& value);

}  // namespace orvi
