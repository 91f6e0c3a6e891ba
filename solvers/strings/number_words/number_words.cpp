// Number in English words: an integer from 0 to 99 written in lowercase English words.
// Keywords: number to words, spell out a number, English numerals, twenty-one, hyphenated numbers,
// spell a number, number in words, English names of numbers, 0 to 99, forty-two, write out numbers.
// Input: one integer s, 0 <= s <= 99.
// Output: the words of s with no blanks, a compound joined by a hyphen ("twenty-one"), no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: a table of the words up to twenty, a table of tens and a table of hyphenated units.
// Cost: constant.
#include <cstdio>
#include <cstdlib>

const char *smallNumbers[21] = {
    "zero",     "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
const char *tens[10] = {"",      "",      "twenty",  "thirty", "forty",
                        "fifty", "sixty", "seventy", "eighty", "ninety"};  // by tens digit 2..9
const char *hyphenatedUnits[10] = {"",      "-one", "-two",   "-three", "-four",
                                   "-five", "-six", "-seven", "-eight", "-nine"};  // 1..9

long long s;  // read wide, so that 4294967297 cannot wrap into range

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "number_words: %s\n", what);
    exit(2);
}

int main() {
    if (scanf("%lld", &s) != 1) refuse("expected one integer s");
    if (s < 0 || s > 99) {
        fprintf(stderr, "number_words: s = %lld is outside 0..99\n", s);
        exit(2);
    }
    if (s <= 20) {
        printf("%s", smallNumbers[s]);
    } else {
        int unit = (int)(s % 10), ten = (int)(s / 10);
        printf("%s", tens[ten]);
        if (unit >= 1 && unit <= 9) printf("%s", hyphenatedUnits[unit]);
    }
    return 0;
}
