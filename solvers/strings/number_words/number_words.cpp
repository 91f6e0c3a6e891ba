// Number in English words: reads an integer s (0 <= s <= 99) and prints it in lowercase English
// words with no blanks, a compound joined by a hyphen (21 is "twenty-one"); no newline follows.
// Cost: constant.
#include <cstdio>

const char *smallNumbers[21] = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
    "nineteen", "twenty"};
const char *tens[10] = {"", "", "twenty", "thirty", "forty",
                        "fifty", "sixty", "seventy", "eighty", "ninety"};  // by tens digit 2..9
const char *hyphenatedUnits[10] = {"", "-one", "-two", "-three", "-four",
                                   "-five", "-six", "-seven", "-eight", "-nine"};  // 1..9

int s;

int main() {
    if (scanf("%d", &s) != 1) return 0;
    if (s < 0 || s > 99) {
        fprintf(stderr, "s = %d is outside 0..99\n", s);
        return 2;
    }
    if (s <= 20) {
        printf("%s", smallNumbers[s]);
    } else {
        int unit = s % 10, ten = s / 10;
        printf("%s", tens[ten]);
        if (unit >= 1 && unit <= 9) printf("%s", hyphenatedUnits[unit]);
    }
    return 0;
}
