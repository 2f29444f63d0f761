#pragma once

class QWidget;
namespace drillSession {
struct Answer;
}

// What a drill window says about a wrong answer before its correction, in this order: the reminder to
// capitalise a noun typed without its capital, then the tease for an answer not even tried.
namespace answerRemarks {
void show(QWidget* window, const drillSession::Answer& answer);
}
