#include <cstdio>

int main()
{
    std::puts("Korvel: Zendrathon (Pentavox) Simulator: the unit is built, its window is not yet.");
    return 0;
}
