#pragma once

/// Qt's warnings fail the running test, except while one of these lives.
struct AllowWarnings {
    AllowWarnings();
    ~AllowWarnings();
};
