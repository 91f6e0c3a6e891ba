"""Model of turn_direction."""
