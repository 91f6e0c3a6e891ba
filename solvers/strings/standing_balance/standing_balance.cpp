// Standing balance: reads an even n and n positions, 'x' seated or 'X' standing, and makes
// exactly half of them stand by changing the fewest positions (the leftmost ones of the surplus
// kind). Prints the number of changes on a line, then the arrangement with no newline.
// Input: n (n <= 215), then the arrangement as one token. Cost: two passes over n positions.
#include <cctype>
#include <cstdio>

int n;
char row[216];   // the arrangement, changed in place
int sit, stand;  // numbers of 'x' and 'X' among the first n positions
int changes;

int main() {
    if (scanf("%d", &n) != 1) return 0;
    if (n < 0 || n > 215) {
        fprintf(stderr, "n = %d is outside 0..215\n", n);
        return 2;
    }
    if (scanf("%215s", row) != 1) return 0;
    int next = getchar();
    if (next != EOF && !isspace(next)) {
        fprintf(stderr, "the arrangement is longer than 215 characters\n");
        return 2;
    }

    for (int i = 0; i < n; i++) {
        if (row[i] == 'x') sit++;
        else if (row[i] == 'X') stand++;
    }
    // The walks stay within the n positions even if the counts never meet.
    if (stand < sit) {
        for (int i = 0; i < n && sit != stand; i++)
            if (row[i] == 'x') {
                row[i] = 'X';
                sit--, stand++, changes++;
            }
    } else if (stand > sit) {
        for (int i = 0; i < n && sit != stand; i++)
            if (row[i] == 'X') {
                row[i] = 'x';
                stand--, sit++, changes++;
            }
    }
    printf("%d\n", changes);
    printf("%s", row);
    return 0;
}
