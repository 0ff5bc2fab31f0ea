// A driver setup library for the installer tests: its ConfigDSN accepts every
// request (as a lax setup library may, even configuring a data source that
// does not exist) and logs the request numbers to $FAKE_SETUP_LOG.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int ConfigDSN(void *, unsigned short request,
                                                                const char *, const char *) {
    if (const char *log = std::getenv("FAKE_SETUP_LOG")) {
        if (std::FILE *f = std::fopen(log, "a")) {
            std::fprintf(f, "%u\n", unsigned(request));
            std::fclose(f);
        }
    }
    return 1;
}
