#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// Shown while the program starts; closes on a key, a click, or after four seconds.
class SplashScreen : public QDialog
{
    Q_OBJECT

public:
    SplashScreen();

signals:
    // The splash has been painted on the screen for the first time.
    void painted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeSplash();

private:
    // Controls; each carries its name as its object name.
    QLabel* Image1;
    QLabel* lblCompanyProduct;
    QLabel* lblProductName;
    QLabel* lblPlatform;
    QLabel* lblVersion;
    QLabel* lblWarning;
    QTimer* Timer1;
    bool m_painted = false;
};

// "Version 4.00" for version 4.0.0: the revision follows the minor number directly.
QString versionText(const QString& prefix);
