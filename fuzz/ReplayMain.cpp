// Runs a fuzz target over every file of its seed folders, as an ordinary test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int arquivos = 0;
    for (int i = 1; i < argc; ++i) {
        // Subfolders are walked too; a folder that cannot be opened throws, which ends the run.
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entrada.is_regular_file()) continue;
            std::ifstream arquivo(entrada.path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(arquivo), {}};
            // The result is ignored: a target signals a fault by ending the process, so reaching
            // the next file means this one passed.
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++arquivos;
        }
    }
    std::printf("replayed %d inputs\n", arquivos);
    // Replaying nothing fails, so empty seed folders cannot pass as a test.
    return arquivos > 0 ? 0 : 1;
}
