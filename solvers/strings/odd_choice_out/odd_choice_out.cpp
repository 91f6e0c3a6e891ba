// Odd choice out: reads four choice lines "A.<description>" ... "D.<description>" and picks the
// choice whose description is at most half as long as every other, or at least twice as long as
// every other, when exactly one choice is such; otherwise C. Prints the letter and a newline.
// Cost: one pass over the input.
#include <cstdio>

long long len[4];  // description lengths (line length minus the letter and the dot)
int great[4];

int main() {
    for (int i = 0; i < 4; i++) {
        long long count = 0;
        int c;
        while ((c = getchar()) != '\n' && c != EOF) count++;
        len[i] = count - 2;
    }

    int greatCount = 0, answer = 0;
    for (int i = 0; i < 4; i++) {
        bool shortOne = true, longOne = true;
        for (int j = 0; j < 4; j++) {
            if (j == i) continue;
            if (!(len[j] >= 2 * len[i])) shortOne = false;
            if (!(len[i] >= 2 * len[j])) longOne = false;
        }
        great[i] = shortOne || longOne;
        if (great[i]) {
            greatCount++;
            answer = i;
        }
    }
    if (greatCount == 1)
        printf("%c\n", 'A' + answer);
    else
        puts("C");
    return 0;
}
