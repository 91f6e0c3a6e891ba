// Sorted summands: reads a sum of the numbers 1, 2 and 3 written as digits joined by '+'
// (one token of at most 999 characters) and prints the same summands in non-decreasing order,
// joined by '+', with no newline.
// Cost: one pass over the text and one over the summands.
#include <cctype>
#include <cstdio>

char sum[1000];  // the sum as read
int i, j, k;     // numbers of '1', '2' and '3' digits

int main() {
    if (scanf("%999s", sum) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the sum is longer than 999 characters\n");
        return 2;
    }

    for (int p = 0; sum[p] != '\0'; p++) {
        if (sum[p] == '1') i++;
        else if (sum[p] == '2') j++;
        else if (sum[p] == '3') k++;
    }

    // Every summand carries its '+' except the very last one of the whole sum.
    for (int a = 1; a <= i; a++) printf(a == i && j == 0 && k == 0 ? "1" : "1+");
    for (int a = 1; a <= j; a++) printf(a == j && k == 0 ? "2" : "2+");
    for (int a = 1; a <= k; a++) printf(a == k ? "3" : "3+");
    return 0;
}
