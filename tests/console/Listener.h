/*
 * Supplies a proxy that counts its calls, keeps the first four bytes of each reading and lets a
 * test hook into connecting and processing.
 */
#pragma once

#include "memapi/TMemProxy.h"

#include <array>
#include <functional>

/// A proxy that only notes what it is told.
class Listener : public QObject, public TMemProxy {
public:
    using Bytes = std::array<int, 4>;

    explicit Listener(const QString& address, QObject* parent = nullptr) : QObject(parent) { setNamedAddress(address); }

    void connectMemAPI() override
    {
        observe(address());
        if (onConnect)
            onConnect();
    }

    void process(const uint8_t* data, int, uint32_t) override
    {
        ++calls;
        // A call without data still counts but leaves no reading, so calls can exceed
        // readings.size().
        if (data)
            readings.push_back({data[0], data[1], data[2], data[3]});
        if (onProcess)
            onProcess();
    }

    int calls = 0;
    std::vector<Bytes> readings;
    std::function<void()> onConnect;
    std::function<void()> onProcess;
};
