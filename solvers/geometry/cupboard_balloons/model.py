"""Model of cupboard_balloons."""
