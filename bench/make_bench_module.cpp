// Writes the generated benchmark module into the folder given.
#include "bench/bench_module.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: versaro-bench-module DIR\n";
        return 2;
    }
    try {
        versaro::WriteBenchModule(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "versaro-bench-module: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
