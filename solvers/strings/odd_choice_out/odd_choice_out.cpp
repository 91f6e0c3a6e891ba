// Odd choice out: the answer to a four-choice question picked by the lengths of the choices alone.
// Keywords: multiple choice, test question, guess the answer, description lengths, four options,
// shortest or longest option, choices A B C D.
// Input: four lines "A.<description>", "B.<description>", "C.<description>", "D.<description>" in that order, a description being any characters up to the line end (the last line may end at the end of input).
// Output: the letter of the only choice whose description is at most half as long as every other or at least twice as long as every other, or C when there is no such single choice, and a newline.
// Anything else is refused: one line on standard error, exit status 2, nothing on standard output.
// Method: each line's description length is counted up to its end; a choice is great when it is at
// most half of every other length or at least twice every other, and a single great choice is the
// answer.
// Cost: one pass over the input.
#include <cstdio>
#include <cstdlib>

long long len[4];  // description lengths (line length minus the letter and the dot)
int great[4];

int main() {
    for (int i = 0; i < 4; i++) {
        // Each line opens with its own letter and a dot.
        if (getchar() != 'A' + i || getchar() != '.') {
            fprintf(stderr, "odd_choice_out: line %d does not start with \"%c.\"\n", i + 1,
                    'A' + i);
            exit(2);
        }
        long long count = 2;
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
