#pragma once
// The one serial port of the meter library. It belongs to no thread: the
// drivers use it from their own threads with blocking waits only, so no event
// loop may read from it behind their back.
#include <QSerialPort>
#include <QString>
#include <mutex>

#include "LumavexExport.h"

class LUMAVEX_EXPORT CSerialPort : public QSerialPort {
public:
    CSerialPort();
    ~CSerialPort() override;

    // Opens "COM<number>"; the line is set only once the port opened. The
    // last argument is not used.
    bool Open(int portNumber, unsigned int baudRate, QSerialPort::Parity parity,
              unsigned char dataBits, QSerialPort::StopBits stopBits, QSerialPort::FlowControl flow,
              bool unused);
    // Opens a port by name or device path.
    bool Open(const QString& portName, unsigned int baudRate, QSerialPort::Parity parity,
              unsigned char dataBits, QSerialPort::StopBits stopBits, QSerialPort::FlowControl flow,
              bool unused);
    // Clears the error, discards both directions and closes an open port.
    void Reset();
    // Open and not lost (an unplugged adapter reports device-not-found; on
    // Linux a resource error, or a read error once the line hung up).
    bool IsPortConnect() const;
    void SetConnection();
    void ReciveInfo();
    // Writes through the port with the port's notifier warnings kept quiet.
    qint64 WriteQuietly(const char* data, qint64 size);
    // Discards what is buffered in both directions; left alone while
    // another thread claims the line (its reply must stay).
    void Discard();
    void Close();
    // Held by every use of the line: a driver's measurement thread and its
    // caller's disconnection must not use the port at once.
    static std::recursive_mutex& LineMutex();

    // A thread that ends the meter's use (a disconnection) claims the line:
    // while it does, the reads and writes of every other thread give up at
    // once instead of holding the line through their long waits.
    class LUMAVEX_EXPORT CClaim {
    public:
        CClaim();
        ~CClaim();
        CClaim(const CClaim&) = delete;
        CClaim& operator=(const CClaim&) = delete;
    };
    // Some thread claims the line.
    static bool IsLineClaimed();
    // A thread other than this one claims the line.
    static bool IsClaimedElsewhere();

private:
    bool OpenNamed(const QString& name, unsigned int baudRate, QSerialPort::Parity parity,
                   unsigned char dataBits, QSerialPort::StopBits stopBits,
                   QSerialPort::FlowControl flow);
};
