#pragma once

/// The shape of a tween's way from its start to its end.
enum class Ease : unsigned char {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InQuint,
  OutQuint,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InBounce,
  OutBounce,
  OutElastic,
};

/// How far along an eased move is after `share` of its time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float share);

/// The mean of `Eased` over the shares from `from` to `to`: what a rate that follows the curve averages over
/// that time, so that it times the time adds up to the area under the curve.
float MeanEased(Ease ease, double from, double to);
