#pragma once
// Root of the meter interfaces: what every meter does.
class IMinoltaMethod {
public:
    virtual unsigned long Connect() = 0;
    virtual unsigned long Disconnect() = 0;
    virtual unsigned long Measure() = 0;
    virtual double ReadLastestData() = 0;
    // Luminance, x, y of the last measurement.
    virtual unsigned long ReadLvXy(double& lumi, double& x, double& y) = 0;

protected:
    ~IMinoltaMethod() = default;
};
