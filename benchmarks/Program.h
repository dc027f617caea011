#pragma once

#include <QProcess>
#include <QStringList>

/// One of the programs in programs/, seen from outside. It counts as started when it prints its line "painted".
class Program {
public:
    /// Each line that the program prints before "painted", and the words of that line after it.
    struct Report {
        QByteArrayList lines;
        QByteArrayList painted;
    };

    explicit Program(const char* name, const QStringList& arguments = {},
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Program();

    double startMs() const { return m_startMs; }
    const Report& report() const { return m_report; }
    /// One of the numbers after "painted".
    qsizetype number(int place) const;

    double peakMegabytes() const;
    /// Of all its threads.
    double processorMs() const;
    /// Writes a line and returns the line that the program answers.
    QByteArray ask(const QByteArray& line = {});

    qint64 processId() const { return m_process.processId(); }

private:
    QByteArray readLine();

    QProcess m_process;
    double m_startMs = 0;
    Report m_report;
};

/// The processor time of any process of this user, all its threads.
double processorMsOf(qint64 processId);

/// Has the process killed when the bench ends, also when the bench fails half-way.
void dieWithUs(QProcess& process);
