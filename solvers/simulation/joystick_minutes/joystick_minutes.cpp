// Joystick minutes: two joysticks charged a1 and a2 percent share one charger; each minute the
// charged one gains 1 percent and the other loses 2. The game goes on while both charges are
// positive at the start of a minute. Prints the longest game, got by always charging the joystick
// with less charge.
// Input: a1 and a2 (1..100). Output: the number of minutes, no newline.
// Cost: fewer than a1 + a2 minutes, since every minute lowers the sum by 1.
#include <cstdio>

int a1, a2;
int count;  // minutes played

int main() {
    if (scanf("%d %d", &a1, &a2) != 2) return 0;
    if (a1 == 1 && a2 == 1) {  // either choice drops the other joystick below zero at once
        printf("0");
        return 0;
    }
    while (a1 > 0 && a2 > 0) {
        count = count + 1;
        if (a1 <= a2) {
            a1 = a1 + 1;
            a2 = a2 - 2;
        } else {
            a2 = a2 + 1;
            a1 = a1 - 2;
        }
    }
    printf("%d", count);
    return 0;
}
