// Sorted summands: a sum of ones, twos and threes rewritten with its summands in non-decreasing order.
// Keywords: sum, summands, sort digits, helpful maths, plus signs, 1 2 3, rearrange the sum, sort 1
// 2 3, addition expression, summands in order.
// Input: the sum as one token of 1 to 999 characters: digits '1', '2' and '3' joined by single '+'.
// Output: the same summands in non-decreasing order joined by '+', no newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: count the three digits, then print the ones, the twos and the threes.
// Cost: one pass over the text and one over the summands.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cstdlib>

char sum[1000];  // the sum as read
int i, j, k;     // numbers of '1', '2' and '3' digits

// Refuses the input: one line on standard error, exit status 2, nothing on standard output.
[[noreturn]] static void refuse(const char *what) {
    fprintf(stderr, "sorted_summands: %s\n", what);
    exit(2);
}

int main() {
    // The bytes read are counted, so that a NUL byte inside the token is refused rather than
    // taken for its end.
    int from = 0, to = 0;
    if (scanf(" %n%999s%n", &from, sum, &to) != 1) refuse("expected the sum");
    if ((int)strlen(sum) != to - from) refuse("the sum holds a NUL byte");
    int next = getchar();
    if (next != EOF && !isspace(next)) refuse("the sum is longer than 999 characters");

    int p = 0;
    for (; sum[p] != '\0'; p++) {
        // Summands stand at even positions, the '+' signs at odd ones.
        if (p % 2 == 1) {
            if (sum[p] != '+') refuse("the summands are not single digits joined by '+'");
        } else if (sum[p] == '1')
            i++;
        else if (sum[p] == '2')
            j++;
        else if (sum[p] == '3')
            k++;
        else
            refuse("a summand is not 1, 2 or 3");
    }
    if (p % 2 == 0) refuse("the sum ends with '+'");

    // Every summand carries its '+' except the very last one of the whole sum.
    for (int a = 1; a <= i; a++) printf(a == i && j == 0 && k == 0 ? "1" : "1+");
    for (int a = 1; a <= j; a++) printf(a == j && k == 0 ? "2" : "2+");
    for (int a = 1; a <= k; a++) printf(a == k ? "3" : "3+");
    return 0;
}
